#pragma once

#include <zedaraveri/as/AssetData.h>

#include <memory>

namespace as
{

// A value handle on one asset: cheap to copy, and a snapshot (the asset manager publishes a new
// record when the asset changes). The null asset answers every query with an empty value.
class Asset
{
public:
	Asset() = default;
	explicit Asset(std::shared_ptr<const AssetData> data) : data_(std::move(data)) {}

	static const Asset null;

	bool isNull() const { return !data_ || data_->guid.isEmpty(); }
	const Orvanta::OGUID &guid() const;
	AssetType type() const { return data_ ? data_->type : ASSET_TYPE_UNKNOWN; }
	// Absolute path of the asset file.
	const QString &path() const;
	qint64 size() const { return data_ ? data_->file.size : 0; }
	const QVector<Runtime> &runtimes() const;
	// The import parameters (empty when the importer's defaults apply).
	const Collection &importParameters() const;

	// The asset file itself as the engine loads it.
	const Runtime &findSRuntime() const;
	// The generated runtime the asset is converted to; null when the engine loads the file as it is.
	const Runtime &findPRuntime() const;
	// The runtime the engine works with: the primary one when there is one, else the source one.
	const Runtime &findWRuntime() const;
	// The runtime that holds the material of a material asset: its own file, or a material graph's
	// generated material. The null runtime for any other asset.
	const Runtime &findMaterialRuntime() const;
	const Runtime &findRuntime(const Orvanta::OGUID &runtimeGuid) const;
	bool hasPRuntime() const { return !findPRuntime().isNull(); }

	bool isCore() const { return hasFlag(AssetData::FLAG_CORE); }
	bool isReadOnly() const { return hasFlag(AssetData::FLAG_READ_ONLY); }
	// The last import failed; tools refuse to open its runtimes.
	bool isBlocked() const { return hasFlag(AssetData::FLAG_BLOCKED); }
	bool isExcluded() const { return hasFlag(AssetData::FLAG_EXCLUDED); }

	const std::shared_ptr<const AssetData> &data() const { return data_; }

	friend bool operator==(const Asset &a, const Asset &b) { return a.guid() == b.guid(); }
	friend bool operator!=(const Asset &a, const Asset &b) { return !(a == b); }

private:
	bool hasFlag(int flag) const { return data_ && (data_->flags & flag) != 0; }

	std::shared_ptr<const AssetData> data_;
};

} // namespace as
