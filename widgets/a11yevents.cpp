// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/a11yevents.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// An AT-SPI object reference: the bus name of the application and the path of
// the object, marshalled as "(so)" like the bridge's own.
struct ObjectRef {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &arg, const ObjectRef &ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, ObjectRef &ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectRef)

namespace {

// The bridge connects to the accessibility bus under this connection name.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// The object path under which the bridge publishes an interface.
QString pathOf(QAccessibleInterface *iface)
{
    if (iface->role() == QAccessible::Application)
        return kRootPath;
    return kPathPrefix + QString::number(QAccessible::uniqueId(iface));
}

class VisibilityEvents : public QObject {
public:
    explicit VisibilityEvents(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // A spontaneous show or hide (the window system mapping a window)
        // leaves a widget's visibility as it was.
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() ||
            !watched->isWidgetType() || !QAccessible::isActive())
            return false;
        QDBusConnection bus(kBridgeConnection);
        if (!bus.isConnected())
            return false;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
        if (!iface || !iface->isValid())
            return false;
        const QString path = pathOf(iface);
        const QString service = bus.baseService();
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
        signal << QStringLiteral("visible") << int(type == QEvent::Show) << 0
               << QVariant::fromValue(
                      QDBusVariant(QVariant::fromValue(ObjectRef{service, QDBusObjectPath(path)})))
               << QVariant::fromValue(ObjectRef{service, QDBusObjectPath(kRootPath)});
        bus.send(signal);
        return false;
    }
};

// Qt's QAccessibleLineEdit, but with a text of one attribute run (see
// prepareLineEdits). The rest is as Qt's: a field's text, selection and caret
// as the field has them; a password field gives no text.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
    bool hidden() const { return field()->echoMode() != QLineEdit::Normal; }

    QString text(QAccessible::Text t) const override
    {
        QString str;
        if (t == QAccessible::Value) {
            if (!hidden())
                str = field()->text();
            else if (field()->echoMode() != QLineEdit::NoEcho)
                str = QString(field()->text().size(), QLatin1Char('*'));
        }
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = field()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        field()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (field()->isReadOnly())
            st.readOnly = true;
        else
            st.editable = true;
        if (hidden())
            st.passwordEdit = true;
        st.selectableText = true;
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Text
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // One run of no attributes over the whole text.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    QRect characterRect(int offset) const override
    {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty())
            return {};
        // The field's own layout is private; its text starts at the left of
        // its contents, past the frame and the margins.
        const QFontMetrics fm(field()->font());
        const QMargins m = field()->textMargins();
        const QRect contents = field()->contentsRect();
        const int x =
            contents.x() + m.left() + 2 + fm.horizontalAdvance(field()->text().left(offset));
        const int y = contents.y() + (contents.height() - fm.height()) / 2;
        return {field()->mapToGlobal(QPoint(x, y)), QSize(fm.horizontalAdvance(ch), fm.height())};
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + int(field()->selectedText().size());
    }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || hidden())
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        if (hidden()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        if (offset == -2)
            offset = cursorPosition();
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        if (hidden()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        if (offset == -2)
            offset = cursorPosition();
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        if (hidden()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        if (offset == -2)
            offset = cursorPosition();
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override
    {
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

QAccessibleInterface *lineEditAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLineEdit"))
        if (auto *field = qobject_cast<QLineEdit *>(object))
            return new LineEditAccessible(field);
    return nullptr;
}

// A read-only field takes the focus from Tab as from anything else, without
// the select-all that prepares an editable one for typing over.
class ReadOnlyFocus : public QObject {
public:
    explicit ReadOnlyFocus(QObject *parent) : QObject(parent) { setObjectName(kName); }
    static constexpr char kName[] = "readOnlyFocus";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto *field = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (!field || !field->isReadOnly() ||
            (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
             reason != Qt::ShortcutFocusReason))
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &plain);
        return true;
    }
};

}  // namespace

namespace a11y {

void prepareLineEdits(QApplication *application)
{
    QAccessible::removeFactory(lineEditAccessible);  // once, however often it is called
    QAccessible::installFactory(lineEditAccessible);
    if (!application->findChild<QObject *>(QLatin1String(ReadOnlyFocus::kName),
                                           Qt::FindDirectChildrenOnly))
        application->installEventFilter(new ReadOnlyFocus(application));
}

void sendVisibilityChanges(QApplication *application)
{
    qDBusRegisterMetaType<ObjectRef>();
    application->installEventFilter(new VisibilityEvents(application));
}

void presentResult(QWidget *result)
{
    auto *field = qobject_cast<QLineEdit *>(result);
    result->setFocus(Qt::OtherFocusReason);
    if (!field)
        return;
    // Writing the value moved the field's caret before the focus came, and
    // a screen reader that takes such a caret move for the focus says only
    // the text, not the field's name and description, and then nothing of
    // the focus itself. A caret move after the focus makes the earlier ones
    // stale, so the focus is what it presents. The caret ends at the start,
    // where a long value shows its sign and leading digits.
    field->end(false);
    field->home(false);
}

}  // namespace a11y

namespace {

QAccessibleInterface *groupAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("AccessibleGroup") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

}  // namespace

namespace {

QAccessibleInterface *announcerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget *window) : QLabel(window)
{
    QAccessible::removeFactory(announcerAccessible);
    QAccessible::installFactory(announcerAccessible);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

Announcer *Announcer::of(const QWidget *window)
{
    return window->findChild<Announcer *>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
}

void Announcer::say(QWidget *window, const QString &text)
{
    Announcer *a = of(window);
    if (!a)
        a = new Announcer(window);
    a->sayNow(text);
}

void Announcer::sayNow(const QString &text)
{
    setText(text);
    setAccessibleName(text);
    ++count_;
    // Shown anew, so that a reader hears it as it appears.
    hide();
    show();
}

AccessibleGroup::AccessibleGroup(const QString &name, QWidget *parent) : QWidget(parent)
{
    // Installed once however many groups there are.
    QAccessible::removeFactory(groupAccessible);
    QAccessible::installFactory(groupAccessible);
    setAccessibleName(name);
}
