#pragma once

#include <Orvanta/FileSystemMount.h>
#include <Orvanta/Mount.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <string>
#include <utility>

namespace Orvanta
{

// Paths and GUIDs of everything the engine reads.
//
// Three kinds of path name a file:
// - virtual: relative, '/'-separated ("meshes/box.mesh"), the path inside the mounted tree;
// - absolute: the file on disk; a file inside a package is "<package file>/<path inside it>";
// - GUID path: "guid://" followed by the GUID's 40 hexadecimal digits.
//
// The root mount is the data folder. Further folders and package archives are mounted under a
// virtual folder. When two mounts hold the same virtual path, the extra mounts win in the order they
// were added, the root mount comes last (getMounts() order, then getRootMount()).
//
// The engine never scans for GUIDs: the editor registers every file it knows with addGUID, and a
// package brings its own entries when mounted. Registration costs O(1) and touches no disk.
//
// Thread safety: every call may come from any thread; many readers run at once, writers
// (setDataPath, mounts, GUID registration) one at a time.
class FileSystem
{
public:
	// The data folder: absolute, ending with '/'; "" before the engine starts.
	static String getDataPath();
	// Set by the engine when it starts (made absolute, normalised, with a trailing '/'). It starts the
	// file system afresh: the new root mount, no extra mounts, no GUIDs. "" stops it.
	static void setDataPath(const char *path);
	// True while there is a data folder.
	static bool isInitialized();

	// Mounts. The root mount is null before the engine starts; getMounts gives the extra mounts only.
	static Ptr<FileSystemMount> getRootMount();
	static void getMounts(Vector<Ptr<FileSystemMount>> &mounts);
	static Vector<Ptr<FileSystemMount>> getMounts();
	// The mount that answers for a virtual, absolute or GUID path; null for a path outside every mount.
	static Ptr<FileSystemMount> getMount(const char *path);
	static Ptr<FileSystemMount> getMount(const OGUID &guid);
	// Mounts a source under a virtual folder ("" for the top). A package is read-only and its
	// entries (with their GUIDs) become known at once. Fails (null, with the reason) without a data
	// folder, for a source already mounted, a virtual folder that leaves the tree, or a writable package.
	static Ptr<FileSystemMount> addMount(const Ptr<Mount> &source, const char *virtual_path, int access,
		String *error = nullptr);
	// The same for a folder on disk; the folder must exist.
	static Ptr<FileSystemMount> mountFolder(const char *folder, const char *virtual_path, int access,
		String *error = nullptr);
	// Unmounts an extra mount and forgets its GUIDs; the root mount cannot be removed this way.
	static bool removeMount(const Ptr<FileSystemMount> &mount);
	// Appends the file extensions of the package formats a mount can read: "ovk" (PackageOvkReader).
	// The editor's ".opackage" archives are assets, not mounts.
	static void getSupportedPackagesExtensions(Vector<String> &extensions);
	// Any case, without the dot.
	static bool isPackageExtension(const char *extension);

	// GUID registration (folder mounts only; a package's GUIDs come from the package).
	// The path is absolute or virtual. A virtual path goes to the folder mount with the longest
	// matching virtual folder (the root mount on a tie); give the absolute path to pick the mount
	// exactly. A path holds one GUID and a GUID one path: registering a GUID again moves it,
	// registering a path again replaces its GUID. False, with the reason, for an empty GUID or a
	// path outside every folder mount.
	static bool addGUID(const char *path, const OGUID &guid, String *error = nullptr);
	// Each (path, GUID) as addGUID, all under one lock; one reason per file, empty when registered.
	static Vector<String> addGUIDs(const Vector<std::pair<String, OGUID>> &files);
	// The GUID of a plain file (one without a sidecar): the SHA-1 of "file:" and its path relative to
	// the data folder (UTF-8), so the editor's walk, the engine and a build agree on it.
	static OGUID getPlainFileGUID(const char *virtual_path);
	// Forgets the GUID in the folder mount that answers for it.
	static bool removeGUID(const OGUID &guid);
	// Forgets the GUID registered at that path.
	static bool removeGUID(const char *path);
	// A file or folder was renamed or moved: every GUID registered at or under `from` follows it to
	// `to`. Returns the number of GUIDs moved.
	static int renamePath(const char *from, const char *to);
	// Registered GUIDs over all mounts (package entries included).
	static int getNumGUIDs();
	// The host has registered every file it knows (the editor's first asset scan is over). At its first
	// frame the engine logs "Filesystem initialization (Time: <ms>ms, Files: <n>)": the time from its
	// start to this call and getNumGUIDs() then; without this call, to the first frame. Only the first
	// call of an engine's run counts; engine's thread only.
	static void markInitialized();
	// A runtime is a file generated from an asset; its own sidecar, which names the asset, is the
	// host's to read. The host tells the virtual path of the asset file ("textures/stone.png") so
	// that what the engine lists is named as people know it. "" forgets it; setDataPath forgets all.
	static void setRuntimeAssetPath(const OGUID &runtime, const char *asset_virtual_path);
	// "" when none was told.
	static String getRuntimeAssetPath(const OGUID &runtime);
	// Appends every registered GUID whose file has that extension (without the dot, case as written),
	// over all mounts. Visits every GUID: O(number of GUIDs).
	static void getGUIDsByExtension(const char *extension, Vector<OGUID> &guids);

	// Queries. Each accepts a virtual, absolute or GUID path; an unknown file gives "" (or an empty GUID).
	static OGUID getGUID(const char *path);
	static bool isGUIDPath(const char *path);
	// "guid://" and the GUID's text (ASCII); "" for the empty GUID.
	static String guidToPath(const OGUID &guid);
	// Relative to the mounted tree; "" outside every mount.
	static String getVirtualPath(const char *path);
	static String getVirtualPath(const OGUID &guid);
	// Null gives the data folder. A virtual path that no mount has registered is looked for on disk in
	// the matching folder mounts in precedence order; when none holds it, it names the place a new file
	// would go (longest matching virtual folder, the root mount on a tie). Without a data folder a
	// relative path stays relative.
	static String getAbsolutePath(const char *path);
	static String getAbsolutePath(const OGUID &guid);
	// A regular file (not a folder) that exists on disk or in a mounted package.
	static bool isFileExist(const char *path);
	static bool isFileExist(const OGUID &guid);
	// True for a relative or GUID path naming a file of the mounted tree.
	static bool isVirtualFile(const char *path);
	// Size in bytes; 0 for an unknown file.
	static long long getFileSize(const char *path);
	static long long getFileSize(const OGUID &guid);
	// Extension of the file's name, without the dot; "" for an unknown GUID.
	static String getExtension(const OGUID &guid);
	// For a file (or folder) inside a mounted package: the package file's absolute path, and its
	// virtual path (its file name when the package lies outside every mount). "" otherwise.
	static String getPackageAbsolutePath(const char *path);
	static String getPackageAbsolutePath(const OGUID &guid);
	static String getPackageVirtualPath(const char *path);
	static String getPackageVirtualPath(const OGUID &guid);
	// Completes a virtual path given by its last components ("meadow.world" for "worlds/meadow.world")
	// from the known files. A full known path is returned as it is; "" when nothing or more than one
	// file matches, so that a caller never gets the wrong file.
	static String resolvePartialVirtualPath(const char *path);

	// A built game's data has no asset sidecars: when the mounted tree holds "guids.db" (a JSON
	// object, GUID text -> virtual path), its GUIDs are registered, and every runtime's GUID is taken
	// from its sidecar under ".runtimes/", in a package as on disk. False, with the reason and
	// nothing registered, for a damaged database or runtime sidecar; true when there is none.
	static bool loadGUIDDatabase(String *error = nullptr);
	// Reads a whole file, from disk or from a package. False with the reason; bytes are then empty.
	static bool readFile(const char *path, std::string &bytes, String *error = nullptr);
};

} // namespace Orvanta
