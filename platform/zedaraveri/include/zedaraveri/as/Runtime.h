#pragma once

#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Collection.h>

#include <Orvanta/OGUID.h>

#include <QString>

namespace as
{

// One file the engine loads for an asset. Every asset has a source runtime: the asset file itself,
// under the asset's own GUID. Assets the engine cannot load as they are also get a primary runtime,
// a generated file under the mount's ".runtimes" folder (an image's ".texture", a material graph's
// ".mat"); further generated runtimes are secondary (a model's animations).
class Runtime
{
public:
	enum Flag
	{
		FLAG_SOURCE = 1,
		FLAG_PRIMARY = 2,
	};

	Runtime() = default;
	Runtime(const Orvanta::OGUID &guid, const Orvanta::OGUID &assetGuid, int type, int flags, const QString &path,
		const QString &name);

	static const Runtime null;

	bool isNull() const { return guid_.isEmpty(); }
	const Orvanta::OGUID &guid() const { return guid_; }
	const Orvanta::OGUID &assetGuid() const { return assetGuid_; }
	// A RuntimeType value.
	int type() const { return type_; }
	int flags() const { return flags_; }
	bool isSource() const { return (flags_ & FLAG_SOURCE) != 0; }
	bool isPrimary() const { return (flags_ & FLAG_PRIMARY) != 0; }
	// Whether the runtime is a generated file (not the asset file itself).
	bool isGenerated() const { return !isSource(); }
	// The absolute path of the file the engine loads.
	const QString &path() const { return path_; }
	// The text a tool shows for the runtime ("grass.png", "grass.png (texture)").
	const QString &name() const { return name_; }
	// Parameters a tool attached to this runtime; they travel in the asset's sidecar.
	const Collection &customParameters() const { return custom_; }
	void setCustomParameters(const Collection &params) { custom_ = params; }

	friend bool operator==(const Runtime &a, const Runtime &b);
	friend bool operator!=(const Runtime &a, const Runtime &b) { return !(a == b); }

private:
	Orvanta::OGUID guid_;
	Orvanta::OGUID assetGuid_;
	int type_ = RUNTIME_TYPE_NONE;
	int flags_ = 0;
	QString path_;
	QString name_;
	Collection custom_;
};

} // namespace as
