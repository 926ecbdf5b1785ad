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

}  // namespace

namespace a11y {

void sendVisibilityChanges(QApplication *application)
{
    qDBusRegisterMetaType<ObjectRef>();
    application->installEventFilter(new VisibilityEvents(application));
}

void readWhole(QLineEdit *field)
{
    field->setAccessibleDescription(field->text());
    QObject::connect(field, &QLineEdit::textChanged, field, &QWidget::setAccessibleDescription,
                     Qt::UniqueConnection);
}

void presentResult(QWidget *result, QWidget *second)
{
    for (QWidget *w : {result, second})
        if (auto *field = qobject_cast<QLineEdit *>(w); field && field->isReadOnly())
            readWhole(field);
    result->setFocus(Qt::OtherFocusReason);
    // The field's text was just set, and a screen reader that follows its
    // caret takes the field for the focus before the focus comes: it says
    // only the character at the caret ("-" of "-2"), and nothing of the focus
    // after. What it does say is a selection: all of the text is selected, as
    // Tab into a field selects it, with the caret left at its start so that
    // a long value still shows its sign and leading digits.
    if (auto *field = qobject_cast<QLineEdit *>(result); field && field->isReadOnly())
        field->setSelection(int(field->text().size()), -int(field->text().size()));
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

AccessibleGroup::AccessibleGroup(const QString &name, QWidget *parent) : QWidget(parent)
{
    // Installed once however many groups there are.
    QAccessible::removeFactory(groupAccessible);
    QAccessible::installFactory(groupAccessible);
    setAccessibleName(name);
}
