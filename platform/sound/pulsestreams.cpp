#include "pulsestreams.h"

#include "pulseconnection.h"
#include "pulselibrary.h"

#include <QFile>

#include <algorithm>

PulseStreams::PulseStreams(PulseConnection &connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
    connect(&connection, &PulseConnection::ready, this, &PulseStreams::list);
    connect(&connection, &PulseConnection::lost, this, &PulseStreams::forget);
    connect(&connection, &PulseConnection::changed, this, &PulseStreams::streamChanged);
    if (connection.context()) {
        list();
    }
}

void PulseStreams::want()
{
    m_connection.open();
}

PulseStreams::~PulseStreams()
{
    m_connection.cancel(this);
}

QList<qint64> PulseStreams::processLine(qint64 pid)
{
    QList<qint64> line;
    while (pid > 0 && line.size() < 64) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            break;
        }
        line << pid;
        // The parent's id is the second field after the parenthesised command name, which may
        // itself hold spaces and parentheses.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        pid = fields.size() > 1 ? fields.at(1).toLongLong() : 0;
    }
    return line;
}

void PulseStreams::list()
{
    m_listed = false;
    m_streams.clear();
    m_connection.send(m_connection.library().pa_context_get_sink_input_info_list(
                          m_connection.context(), onInput, this),
                      this);
}

void PulseStreams::forget()
{
    m_listed = false;
    m_streams.clear();
    reportChange();
}

void PulseStreams::streamChanged(pa_subscription_event_type_t event, quint32 index)
{
    if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT) {
        return;
    }
    if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
        if (m_streams.removeIf([index](const PlaybackStream &s) { return s.index == index; }) > 0) {
            reportChange();
        }
        return;
    }
    m_connection.send(m_connection.library().pa_context_get_sink_input_info(m_connection.context(),
                                                                            index, onInput, this),
                      this);
}

void PulseStreams::onInput(pa_context *, const pa_sink_input_info *info, int eol, void *userdata)
{
    auto *streams = static_cast<PulseStreams *>(userdata);
    if (eol != 0 || !info) {
        if (eol > 0 && !streams->m_listed) {
            streams->m_listed = true;
            streams->reportChange();
        }
        return;
    }
    const PulseLibrary &pulse = streams->m_connection.library();
    const auto at = std::find_if(streams->m_streams.begin(), streams->m_streams.end(),
                                 [&](const PlaybackStream &s) { return s.index == info->index; });
    PlaybackStream stream;
    stream.index = info->index;
    if (at != streams->m_streams.end()) {
        stream.processes = at->processes;
    } else if (const char *pid =
                   pulse.pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID)) {
        stream.processes = processLine(QByteArray(pid).toLongLong());
    }
    if (const char *title = pulse.pa_proplist_gets(info->proplist, PA_PROP_MEDIA_NAME)) {
        stream.title = QString::fromUtf8(title);
    }
    stream.corked = info->corked != 0;
    stream.muted = info->mute != 0;
    stream.silent = std::all_of(info->volume.values, info->volume.values + info->volume.channels,
                                [](pa_volume_t volume) { return volume == PA_VOLUME_MUTED; });
    stream.own = info->client != PA_INVALID_INDEX
                 && info->client == pulse.pa_context_get_index(streams->m_connection.context());
    if (at == streams->m_streams.end()) {
        streams->m_streams << stream;
    } else if (*at != stream) {
        *at = stream;
    } else {
        return;
    }
    if (streams->m_listed) {
        streams->reportChange();
    }
}
