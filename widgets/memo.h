// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <QWidget>

class QColor;
class QFont;

// A read-only block of text lines on white, as on the theory pages and in the
// about window. Each line is one screen line: nothing wraps, a line too long
// for the block is cut at its right edge, and there are no scroll bars. It
// never takes the keyboard focus, and a mouse press on it starts a drag that
// carries nothing, so no control accepts it and nothing gets selected.
class Memo : public QWidget {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    // A block with its name, place, font, colour and alignment (Qt::AlignLeft
    // or Qt::AlignHCenter); lines are separated by '\n'.
    static Memo *create(QWidget *parent, const char *objectName, const QRect &place,
                        const QFont &font, const QColor &colour, Qt::Alignment alignment,
                        const QString &text);

    void setText(const QString &text);
    QString text() const { return lines_.join(QLatin1Char('\n')); }
    const QStringList &lines() const { return lines_; }

    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }

    // The room a line needs, padding included, and the height of all lines:
    // what must fit inside the block for nothing to be cut.
    int lineWidth(const QString &line) const;
    int textHeight() const;

    // Free space left of a left-aligned line.
    static constexpr int kPadding = 2;

signals:
    // A mouse press began the drag that nothing accepts.
    void dragStarted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QStringList lines_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};
