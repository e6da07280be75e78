#include <packages/addon/Meta.h>

#include <QJsonDocument>

// STUB: the meta reader lands with its own change.
namespace pkg::addon
{

bool read_meta(ErrorInfo &error, const QJsonDocument &, Meta &)
{
	error.code = 1;
	error.message = "meta data must not be empty.";
	return false;
}

int32_t meta_format_version()
{
	return 1;
}

void parse_hashsum(const Orvanta::String &, HashSum &sum)
{
	sum = HashSum();
}

} // namespace pkg::addon
