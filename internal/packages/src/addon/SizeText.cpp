#include "SizeText.h"

#include <Orvanta/String.h>

namespace pkg::addon
{

QString size_text(int64_t bytes)
{
	return QString::fromUtf8(Orvanta::String::memory(bytes > 0 ? static_cast<unsigned long long>(bytes) : 0).get());
}

} // namespace pkg::addon
