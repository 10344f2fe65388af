// Stands in for libpulse.so.0 on a machine without it: a library of that name with none of
// its functions.
extern "C" int korvel_not_libpulse()
{
    return 0;
}
