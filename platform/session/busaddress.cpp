#include "busaddress.h"

#include <QByteArrayView>
#include <QFileInfo>

#include <cctype>

namespace {

// D-Bus address values keep these bytes as they are and escape every other one.
QString escapedAddressValue(const QString &value)
{
    QString escaped;
    for (const char byte : value.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if (std::isalnum(c) || QByteArrayView("-_/.\\*").contains(byte)) {
            escaped += QLatin1Char(byte);
        } else {
            escaped += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}

} // namespace

QString sessionBusAddress(const QByteArray &environmentAddress, const QString &runtimeFolder)
{
    if (!environmentAddress.isEmpty()) {
        return QString::fromLocal8Bit(environmentAddress);
    }
    const QString bus = runtimeFolder + QStringLiteral("/bus");
    if (runtimeFolder.isEmpty() || !QFileInfo::exists(bus)) {
        return QString();
    }
    return QStringLiteral("unix:path=") + escapedAddressValue(bus);
}
