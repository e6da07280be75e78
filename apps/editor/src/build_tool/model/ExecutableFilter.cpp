#include "build_tool/model/ExecutableFilter.h"

#include <QFileInfo>

namespace build
{

bool is_offered_as_executable(const QFileInfo &entry, System target)
{
	if (!entry.exists())
		return false;
	if (!entry.isFile())
		return true;
	if (entry.isExecutable())
		return true;
	return target == System::Windows && entry.suffix().toLower() == QLatin1String("exe");
}

} // namespace build
