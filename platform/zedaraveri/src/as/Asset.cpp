#include <zedaraveri/as/Asset.h>

namespace as
{

namespace
{

const QVector<Runtime> &noRuntimes()
{
	static const QVector<Runtime> empty;
	return empty;
}

const QString &noText()
{
	static const QString empty;
	return empty;
}

const Collection &noParameters()
{
	static const Collection empty;
	return empty;
}

} // namespace

const Asset Asset::null;

const Orvanta::OGUID &Asset::guid() const
{
	return data_ ? data_->guid : Orvanta::OGUID::empty();
}

const QString &Asset::path() const
{
	return data_ ? data_->path : noText();
}

const QVector<Runtime> &Asset::runtimes() const
{
	return data_ ? data_->runtimes : noRuntimes();
}

const Collection &Asset::importParameters() const
{
	return data_ ? data_->importParameters : noParameters();
}

const Runtime &Asset::findSRuntime() const
{
	for (const Runtime &runtime : runtimes())
		if (runtime.isSource())
			return runtime;
	return Runtime::null;
}

const Runtime &Asset::findPRuntime() const
{
	for (const Runtime &runtime : runtimes())
		if (runtime.isPrimary())
			return runtime;
	return Runtime::null;
}

const Runtime &Asset::findWRuntime() const
{
	const Runtime &primary = findPRuntime();
	return primary.isNull() ? findSRuntime() : primary;
}

const Runtime &Asset::findMaterialRuntime() const
{
	switch (type())
	{
	case ASSET_TYPE_MATERIAL:
		return findSRuntime();
	case ASSET_TYPE_MATERIAL_GRAPH:
		return findPRuntime();
	default:
		return Runtime::null;
	}
}

const Runtime &Asset::findRuntime(const Orvanta::OGUID &runtimeGuid) const
{
	if (runtimeGuid.isEmpty())
		return Runtime::null;
	for (const Runtime &runtime : runtimes())
		if (runtime.guid() == runtimeGuid)
			return runtime;
	return Runtime::null;
}

} // namespace as
