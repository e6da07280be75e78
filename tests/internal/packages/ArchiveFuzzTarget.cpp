#include "ArchiveFuzzEntry.h"

// libFuzzer entry point. Run it with -close_fd_mask=2: every refused input logs its reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	load_and_read_archive(data, size);
	return 0;
}
