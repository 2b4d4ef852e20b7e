// The kept scores calling the system themselves.
#include <QString>
#include <unistd.h>
