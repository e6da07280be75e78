#include "cleaner/model/UnusedAssetScope.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Paths.h>

namespace cleaner
{

namespace
{

// Assets of this type are never cleaned.
const int NEVER_CLEANED_TYPE = 21;

} // namespace

bool may_list_unused(const as::AssetManager &assets, const QString &target_dir, const Orvanta::OGUID &guid)
{
	if (!target_dir.isEmpty() && !core::isNestedPath(target_dir, assets.filePath(guid)))
		return false;
	// A system folder ("configs" holds the boot configuration) is never the project's own content.
	if (assets.fileInfo(guid).flag2 != 0)
		return false;
	return !assets.isCore(guid) && assets.isWritable(guid) && assets.assetType(guid) != NEVER_CLEANED_TYPE;
}

} // namespace cleaner
