#include "pulsevolume.h"

struct PulseVolume::Connection
{
};

PulseVolume::PulseVolume(int) : m_connection(std::make_unique<Connection>()) {}
PulseVolume::~PulseVolume() = default;
int PulseVolume::deviceCount() { return 0; }
void PulseVolume::setVolume(int, quint32) {}
