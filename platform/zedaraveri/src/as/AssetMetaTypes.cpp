#include <zedaraveri/as/AssetMetaTypes.h>

namespace as
{

void registerMetaTypes()
{
	qRegisterMetaType<Orvanta::OGUID>("Orvanta::OGUID");
	qRegisterMetaType<as::Asset>("as::Asset");
	qRegisterMetaType<as::FileInfo>("as::FileInfo");
	qRegisterMetaType<Orvanta::String>("Orvanta::String");
}

} // namespace as
