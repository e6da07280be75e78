#pragma once

#include <Orvanta/Mount.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

namespace Orvanta
{

// One mount of the file system: a source (folder or package archive), the virtual folder its files
// appear under and whether the editor may write there. Immutable once made, so it can be handed to
// any thread.
class FileSystemMount
{
public:
	enum ACCESS
	{
		ACCESS_READONLY = 0,
		ACCESS_READWRITE = 1,
	};

	FileSystemMount(Ptr<Mount> source, String virtual_path, int access)
		: source_(std::move(source)), virtual_path_(std::move(virtual_path)), access_(access)
	{
	}

	// Absolute: the folder with a trailing '/', or the archive's file.
	String getDataPath() const { return source_->getDataPath(); }
	// The virtual folder of the mount's files: "" (the top) or a relative path ending with '/'.
	const String &getVirtualPath() const { return virtual_path_; }
	// ACCESS_READONLY (0) or ACCESS_READWRITE; a package is always read-only.
	int getAccess() const { return access_; }
	bool isPackage() const { return source_->isArchive(); }
	const Ptr<Mount> &getSource() const { return source_; }

private:
	Ptr<Mount> source_;
	String virtual_path_;
	int access_;
};

} // namespace Orvanta
