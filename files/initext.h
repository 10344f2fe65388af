#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

// Text values in the INI form QSettings reads and writes, made and read in memory: a file goes
// through no other file on its way in or out.

// The text of one group, its keys in the order given; the values escaped and quoted as
// QSettings writes them, so that QSettings reads each one back as the same text.
QByteArray iniGroupText(const QString &group, const QList<std::pair<QString, QString>> &values);

// Every key as "group/key" (a key of the General group or of none as it stands), read as
// QSettings reads it: a value it would read as a text is that text; one it would read as a
// list or as some other type is none. No map for what QSettings calls a format error.
std::optional<QMap<QString, std::optional<QString>>> readIniText(QByteArrayView text);
