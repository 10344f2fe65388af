#include "qtfiledialogs.h"

#include <QFileDialog>
#include <QFileInfo>

QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts.at(i + 1).split(QLatin1Char(';')).join(QLatin1Char(' '));
        const QString &description = parts.at(i);
        if (description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')'))) {
            filters << description;
        } else {
            filters << description + QLatin1String(" (") + patterns + QLatin1Char(')');
        }
    }
    return filters;
}

QString QtFileDialogs::chooseFile(const QString &filter, const QString &fileName)
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a typed name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtNameFilters(filter));
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        if (info.dir().exists()) {
            dialog.setDirectory(info.dir());
        }
        dialog.selectFile(fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
