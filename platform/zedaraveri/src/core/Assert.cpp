#include <zedaraveri/core/Assert.h>

#include <Orvanta/Log.h>

namespace core
{

void printAssertMessage(const char *expression, const char *file, int line)
{
	Orvanta::Log::error("SOFT ASSERT: \"%s\" in file %s, line %d\n", expression ? expression : "",
		file ? file : "", line);
}

} // namespace core
