/*
 * Passes the last chosen name back in as the next start; an empty answer changes nothing.
 */
#include "filedialogs.h"

OpenDialog::OpenDialog(FileDialogs &dialogs, QString filter)
    : m_dialogs(dialogs), m_filter(std::move(filter))
{}

void OpenDialog::execute()
{
    const QString chosen = m_dialogs.chooseFile(m_filter, m_fileName, m_initialDir);
    if (!chosen.isEmpty()) {
        m_fileName = chosen;
    }
}
