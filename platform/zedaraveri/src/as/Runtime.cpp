#include <zedaraveri/as/Runtime.h>

namespace as
{

const Runtime Runtime::null;

Runtime::Runtime(const Orvanta::OGUID &guid, const Orvanta::OGUID &assetGuid, int type, int flags,
	const QString &path, const QString &name)
	: guid_(guid)
	, assetGuid_(assetGuid)
	, type_(type)
	, flags_(flags)
	, path_(path)
	, name_(name)
{
}

bool operator==(const Runtime &a, const Runtime &b)
{
	return a.guid_ == b.guid_ && a.assetGuid_ == b.assetGuid_ && a.type_ == b.type_ && a.flags_ == b.flags_
		&& a.path_ == b.path_ && a.name_ == b.name_ && a.custom_ == b.custom_;
}

} // namespace as
