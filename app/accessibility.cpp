#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QWidget>

namespace {

const char *const leftOut = "korvelLeftOutOfAccessibleTree";
const char *const roleProperty = "korvelAccessibleRole";

bool isLeftOut(const QObject *object)
{
    return object->property(leftOut).toBool();
}

QList<QWidget *> spokenChildren(const QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !qobject_cast<QMenu *>(child) && !isLeftOut(child)) {
            children << child;
        }
    }
    return children;
}

// A plain container whose left-out children are skipped.
class WithoutLeftOut : public QAccessibleWidget
{
public:
    explicit WithoutLeftOut(QWidget *widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return int(spokenChildren(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = spokenChildren(widget());
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child) {
            return -1;
        }
        return int(spokenChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
};

QAccessibleInterface *leavingOut(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || className != QLatin1String("QWidget")) {
        return nullptr;
    }
    const QObjectList &children = widget->children();
    if (std::none_of(children.begin(), children.end(), isLeftOut)) {
        return nullptr;
    }
    return new WithoutLeftOut(widget);
}

QAccessibleInterface *withRole(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const QVariant role = object ? object->property(roleProperty) : QVariant();
    if (!widget || !role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, role.value<QAccessible::Role>());
}

} // namespace

void setSpokenName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void leaveOutOfAccessibleTree(QWidget *widget)
{
    // Installing twice keeps one entry; it must come before the parent is first asked for.
    QAccessible::installFactory(leavingOut);
    widget->setProperty(leftOut, true);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    QAccessible::installFactory(withRole);
    widget->setProperty(roleProperty, QVariant::fromValue(role));
}
