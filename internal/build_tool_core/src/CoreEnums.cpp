#include <build_tool_core/CoreEnums.h>

#include <QMetaEnum>

namespace build
{
namespace core_enums
{

namespace
{

const char *key_of(const char *enumeration, int value)
{
	const QMetaObject &meta = staticMetaObject;
	const int index = meta.indexOfEnumerator(enumeration);
	return index < 0 ? nullptr : meta.enumerator(index).valueToKey(value);
}

} // namespace

const char *binary_name(Binary value)
{
	return key_of("Binary", static_cast<int>(value));
}

const char *configuration_name(BuildConfiguration value)
{
	return key_of("BuildConfiguration", static_cast<int>(value));
}

} // namespace core_enums
} // namespace build
