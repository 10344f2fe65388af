#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QWidget>

namespace {

// Qt mirrors the application when the catalogue answers "RTL" here.
[[maybe_unused]] const char *const layoutDirection = QT_TRANSLATE_NOOP(
    "QGuiApplication",
    //: "LTR" in a language written left to right, "RTL" in one written right to left.
    "QT_LAYOUT_DIRECTION");

} // namespace

bool Languages::install(QCoreApplication &application, const QLocale &locale)
{
    remove(application);
    if (!m_korvel.load(locale, QStringLiteral("korvel"), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
        return false;
    }
    // Qt's catalogue first, so that Korvel's, installed last and searched first, has the last
    // word on the layout direction.
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(&m_qt);
    }
    application.installTranslator(&m_korvel);
    m_installed = true;
    return true;
}

void Languages::remove(QCoreApplication &application)
{
    if (!m_installed) {
        return;
    }
    application.removeTranslator(&m_korvel);
    application.removeTranslator(&m_qt);
    m_installed = false;
}

void mirrorFixedLayout(QWidget *form)
{
    if (form->layoutDirection() != Qt::RightToLeft) {
        return;
    }
    const int width = form->width();
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        const QRect place = child->geometry();
        child->move(width - place.x() - place.width(), place.y());
    }
}
