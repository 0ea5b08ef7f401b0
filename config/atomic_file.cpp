#include "config/atomic_file.h"
