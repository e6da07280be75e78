#include "os/Elevated.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace os
{

bool runElevated(const QString &program, const QString &arguments)
{
#ifdef _WIN32
	const std::wstring file = program.toStdWString();
	const std::wstring parameters = arguments.toStdWString();
	const HINSTANCE result =
		ShellExecuteW(nullptr, L"runas", file.c_str(), parameters.c_str(), nullptr, SW_HIDE);
	// Values above 32 mean the program started.
	return reinterpret_cast<INT_PTR>(result) > 32;
#else
	Q_UNUSED(program);
	Q_UNUSED(arguments);
	return false;
#endif
}

} // namespace os
