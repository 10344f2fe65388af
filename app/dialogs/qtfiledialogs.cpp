#include "qtfiledialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

namespace {

struct Entry
{
    QString description;
    QStringList patterns;
    bool executable = false;
};

QList<Entry> entries(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<Entry> found;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        Entry entry{parts.at(i), parts.at(i + 1).split(QLatin1Char(';'))};
        if (entry.patterns == QStringList{executableFiles}) {
            entry.patterns = QStringList{QStringLiteral("*")};
            entry.executable = true;
        }
        found << entry;
    }
    return found;
}

QString qtNameFilter(const Entry &entry)
{
    // Qt reads the patterns from the last parentheses, so patterns written into the
    // description would hide the entry's own.
    static const QRegularExpression trailingPatterns(
        QStringLiteral("\\s*\\((\\S*[*?]\\S*)(\\s+\\S*[*?]\\S*)*\\)$"));
    QString description = entry.description;
    description.remove(trailingPatterns);
    return description + QLatin1String(" (") + entry.patterns.join(QLatin1Char(' '))
           + QLatin1Char(')');
}

// QDir::Executable alone would hide every readable and writable entry in Qt's own dialog, so
// the files that may not be run are left out here. Native dialogs take no such model.
class ExecutablesOnly : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setActive(bool active)
    {
        if (m_active != active) {
            m_active = active;
            invalidateFilter();
        }
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!m_active || !files) {
            return true;
        }
        const QFileInfo info = files->fileInfo(files->index(sourceRow, 0, sourceParent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool m_active = false;
};

} // namespace

QStringList qtNameFilters(const QString &filter)
{
    QStringList filters;
    for (const Entry &entry : entries(filter)) {
        filters << qtNameFilter(entry);
    }
    return filters;
}

void setUpFileDialog(QFileDialog &dialog, const QString &filter, const QString &fileName,
                     const QString &folder)
{
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a typed name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList executables;
    QStringList nameFilters;
    for (const Entry &entry : entries(filter)) {
        nameFilters << qtNameFilter(entry);
        if (entry.executable) {
            executables << nameFilters.constLast();
        }
    }
    dialog.setNameFilters(nameFilters);
    if (!executables.isEmpty()) {
        auto *proxy = new ExecutablesOnly(&dialog);
        dialog.setProxyModel(proxy);
        const auto useNameFilter = [proxy, executables](const QString &nameFilter) {
            proxy->setActive(executables.contains(nameFilter));
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, proxy, useNameFilter);
        useNameFilter(nameFilters.constFirst());
    }
    // The file name box reads folders in the background and opens its list of names when one
    // comes in. A list that opened once the dialog had closed would hold the keyboard and the
    // mouse, and no window of Korvel would take them back.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        for (auto *box : dialog.findChildren<QLineEdit *>()) {
            if (QCompleter *completer = box->completer()) {
                completer->popup()->hide();
                completer->setWidget(nullptr);
            }
        }
    });
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        if (info.dir().exists()) {
            dialog.setDirectory(info.dir());
        }
        dialog.selectFile(fileName);
    } else if (folder == musicFolder) {
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        dialog.setDirectory(!music.isEmpty() && QFileInfo(music).isDir() ? music
                                                                         : QDir::homePath());
    } else if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        dialog.setDirectory(folder);
    }
}

QString QtFileDialogs::chooseFile(const QString &filter, const QString &fileName,
                                  const QString &folder)
{
    QFileDialog dialog;
    setUpFileDialog(dialog, filter, fileName, folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
