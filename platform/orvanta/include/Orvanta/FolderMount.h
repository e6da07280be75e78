#pragma once

#include <Orvanta/Mount.h>

namespace Orvanta
{

// A folder on disk as a mount. Listing walks the folder (symbolic links are not followed); the
// entries carry no GUIDs: the editor registers those with FileSystem::addGUID.
class FolderMount : public Mount
{
public:
	// The folder is made absolute and gets a trailing '/'.
	explicit FolderMount(const char *folder);

	String getDataPath() const override { return folder_; }
	bool isArchive() const override { return false; }
	Vector<Entry> getEntries() const override;
	// Refuses a path that leaves the folder ("../x", an absolute path).
	bool read(const String &path, std::string &bytes, String *error = nullptr) const override;

private:
	String folder_;
};

} // namespace Orvanta
