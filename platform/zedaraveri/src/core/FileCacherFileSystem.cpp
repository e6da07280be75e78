#include <zedaraveri/core/FileCacherFileSystem.h>

namespace core
{

FileCacherFileSystem::~FileCacherFileSystem() = default;

} // namespace core
