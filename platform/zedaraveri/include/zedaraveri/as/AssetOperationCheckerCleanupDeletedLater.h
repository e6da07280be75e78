#pragma once

#include <zedaraveri/as/AssetOperationChecker.h>

namespace as
{

// Before assets change on disk, destroys the objects already scheduled for deletion (deleteLater):
// a closing tool window may still hold a file it is about to let go of.
class AssetOperationCheckerCleanupDeletedLater : public AssetOperationChecker
{
public:
	void beforeOperation() override;
};

} // namespace as
