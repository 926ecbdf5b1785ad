// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/solutiontext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "widgets/sheetdocument.h"

namespace {

// Up to this length the working is told to a screen reader in words.
constexpr int kSpokenLimit = 200'000;

// The line of `starts` that `offset` lies on.
std::size_t lineAt(const std::vector<int> &starts, int offset)
{
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return after == starts.begin() ? 0 : std::size_t(after - starts.begin() - 1);
}

// Offsets that cross this interface count characters of the spoken text, while the edit's cursors
// count those of the shown document. Each offset is therefore converted on its way in or out; only
// text() and characterCount() work on the spoken text directly.
class SolutionTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SolutionTextAccessible(SolutionText *text)
        : QAccessibleWidget(text, QAccessible::EditableText)
    {
    }

    SolutionText *edit() const { return static_cast<SolutionText *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.readOnly = true;
        st.multiLine = true;
        st.selectableText = true;
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast moves the pointer to the text interface's own base; a plain `this` turned into
        // void * would point at the other base.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void addSelection(int startOffset, int endOffset) override
    {
        // A text cursor holds a single selection, so adding one replaces the present one.
        setSelection(0, startOffset, endOffset);
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;  // one run: a reader reads the whole line
        *endOffset = characterCount();
        return QString();
    }
    int cursorPosition() const override
    {
        return edit()->toSpoken(edit()->textCursor().position());
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor c(edit()->document());
        c.setPosition(edit()->toShown(offset));
        // The caret's rectangle, given an average character's width. Offsets between two stops
        // share the rectangle of the earlier stop.
        const QRect r = edit()->cursorRect(c);
        const QFontMetrics fm(edit()->font());
        return {edit()->viewport()->mapToGlobal(r.topLeft()),
                QSize(fm.averageCharWidth(), r.height())};
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint at = edit()->viewport()->mapFromGlobal(point);
        return edit()->toSpoken(edit()->cursorForPosition(at).position());
    }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor c = edit()->textCursor();
        if (selectionIndex != 0 || !c.hasSelection())
            return;
        *startOffset = edit()->toSpoken(c.selectionStart());
        *endOffset = edit()->toSpoken(c.selectionEnd());
    }
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->spoken().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->spoken().size()); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor c = edit()->textCursor();
        c.clearSelection();
        edit()->setTextCursor(c);
    }
    void setCursorPosition(int position) override
    {
        QTextCursor c = edit()->textCursor();
        c.setPosition(edit()->toShown(position));
        edit()->setTextCursor(c);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor c = edit()->textCursor();
        // The anchor goes to the start and the caret to the end, so cursorPosition() afterwards
        // answers from the end.
        c.setPosition(edit()->toShown(startOffset));
        c.setPosition(edit()->toShown(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(c);
    }
    void scrollToSubstring(int startIndex, int) override
    {
        // The caret has to move first, since ensureCursorVisible() scrolls to the caret; a
        // selection is lost by it.
        setCursorPosition(startIndex);
        edit()->ensureCursorVisible();
    }
};

QAccessibleInterface *solutionTextAccessible(const QString &className, QObject *object)
{
    // SolutionText has no Q_OBJECT, so its meta-object names it QTextEdit and only the dynamic
    // cast tells it from other edits. Null leaves those to the other factories.
    if (className == QLatin1String("QTextEdit"))
        if (auto *text = dynamic_cast<SolutionText *>(object))
            return new SolutionTextAccessible(text);
    return nullptr;
}

}  // namespace

SolutionText::SolutionText(QWidget *parent) : QTextEdit(parent) {}

void SolutionText::installAccessible()
{
    // Called for each solution window built; removing first keeps the factory registered once.
    QAccessible::removeFactory(solutionTextAccessible);
    QAccessible::installFactory(solutionTextAccessible);
}

void SolutionText::showWorking(const written::Working &working)
{
    // The new document must be in place first: its length is tested below, and its text may become
    // the spoken one.
    sheetdoc::show(*this, working);
    spoken_.clear();
    shownStarts_.clear();
    spokenStarts_.clear();
    stops_.clear();
    if (document()->characterCount() > kSpokenLimit) {
        // The line tables stay empty, which tells toSpoken() and toShown() that both texts count
        // alike.
        spoken_ = toPlainText();
        return;
    }
    int shown = 0;
    for (written::SpokenLine &line : written::spokenStops(working)) {
        // Tests the table, not `spoken_`, so that an empty first line still gets its line end.
        if (!shownStarts_.empty())
            spoken_ += QLatin1Char('\n');
        shownStarts_.push_back(shown);
        spokenStarts_.push_back(int(spoken_.size()));
        spoken_ += line.text;
        stops_.push_back(std::move(line.stops));
        // Lines of 5 and 3 shown characters start at 0 and 6.
        shown += line.shownLength + 1;  // and its paragraph's end
    }
}

int SolutionText::toSpoken(int shown) const
{
    if (shownStarts_.empty())
        return std::clamp(shown, 0, int(spoken_.size()));
    const std::size_t line = lineAt(shownStarts_, shown);
    const int column = shown - shownStarts_[line];
    int spoken = 0;
    // The last stop not past the column wins: with stops (shown 0, spoken 0) and (4, 10), column 6
    // gives 10. With none, the line's start is used.
    for (const written::Stop &stop : stops_[line])
        if (stop.shown <= column)
            spoken = stop.spoken;
    return spokenStarts_[line] + spoken;
}

int SolutionText::toShown(int spoken) const
{
    if (shownStarts_.empty())
        return std::clamp(spoken, 0, int(spoken_.size()));
    const std::size_t line = lineAt(spokenStarts_, spoken);
    const int column = spoken - spokenStarts_[line];
    int shown = 0;
    for (const written::Stop &stop : stops_[line])
        if (stop.spoken <= column)
            shown = stop.shown;
    // The document counts its final paragraph end too, so the last place a cursor can take is one
    // less than the count.
    return std::min(shownStarts_[line] + shown, std::max(0, document()->characterCount() - 1));
}
