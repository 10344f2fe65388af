#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// Sets a control's accessible name only when it changes: each change tells a screen reader,
// and a name set every tick would be said every second.
void setSpokenName(QWidget *widget, const QString &name);

// Keeps a control that only draws (a frame behind others) out of the tree a screen reader
// walks; its parent lists the rest of its children as before.
void leaveOutOfAccessibleTree(QWidget *widget);

// Gives a control that only draws (a coloured square) the role of what it stands for. Must come
// before the control's first accessible name or event.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);
