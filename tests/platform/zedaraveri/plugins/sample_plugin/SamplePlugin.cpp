#include "SamplePlugin.h"
