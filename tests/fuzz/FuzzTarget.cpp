#include "FuzzEntries.h"

#include <QCoreApplication>

// libFuzzer's entry points; FUZZ_ENTRY names the reader this executable feeds.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
	// Qt's readers expect an application object, as in the editor.
	static QCoreApplication application(*argc, *argv);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	FUZZ_ENTRY(data, size);
	return 0;
}
