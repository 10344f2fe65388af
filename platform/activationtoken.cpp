#include "activationtoken.h"

#include <QtGlobal>

namespace {

const char *const tokenVariable = "XDG_ACTIVATION_TOKEN";

} // namespace

OfferedActivationToken::OfferedActivationToken(const QString &platformName, const QString &token)
    : m_offered(!token.isEmpty() && platformName.startsWith(QLatin1String("wayland")))
{
    if (m_offered) {
        qputenv(tokenVariable, token.toUtf8());
    }
}

OfferedActivationToken::~OfferedActivationToken()
{
    if (m_offered) {
        qunsetenv(tokenVariable);
    }
}
