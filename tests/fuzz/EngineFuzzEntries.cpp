#include "FuzzEntries.h"
#include "ScratchFile.h"
#include "SealedInput.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Image.h>
#include <Orvanta/MeshAnimation.h>
#include <Orvanta/Track.h>
#include <Orvanta/PackageOvkReader.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int read_boot_config(const uint8_t *data, size_t size)
{
	const ScratchFile file(data, size, ".boot");
	Orvanta::BootConfig::setPath(file.path().c_str());
	const bool loaded = Orvanta::BootConfig::load();
	// What the engine asks of it at start-up.
	Orvanta::BootConfig::getString("world");
	Orvanta::BootConfig::getInt("materials_loading_mode");
	Orvanta::BootConfig::reset();
	Orvanta::BootConfig::setPath("");
	return loaded ? 1 : 0;
}

namespace
{

int read_archive(const std::string &input)
{
	const ScratchFile file(reinterpret_cast<const uint8_t *>(input.data()), input.size(), ".ovk");
	const Orvanta::Ptr<Orvanta::PackageOvkReader> archive = Orvanta::PackageOvkReader::open(file.path().c_str());
	if (!archive)
		return 0;
	int read = 0;
	std::string bytes;
	for (int i = 0; i < archive->getNumFiles(); i++)
		read += archive->read(archive->getFile(i).name, bytes) ? 1 : 0;
	archive->verify();
	// Accepted when the archive opened and every entry reads back whole.
	return read == archive->getNumFiles() ? 1 : 0;
}

} // namespace

int read_ovk_archive(const uint8_t *data, size_t size)
{
	const std::string bytes(reinterpret_cast<const char *>(data), size);
	const std::string sealedBytes = sealed::ovk_archive(bytes);
	if (sealedBytes != bytes)
		read_archive(sealedBytes);
	return read_archive(bytes);
}

int read_mesh_animation(const uint8_t *data, size_t size)
{
	const ScratchFile file(data, size, ".anim");
	const Orvanta::Ptr<Orvanta::MeshAnimation> animation = Orvanta::MeshAnimation::create();
	if (!animation->load(file.path().c_str()))
		return 0;
	// What the viewer asks of it: every frame as a mesh.
	for (int frame = 0; frame < animation->getNumFrames(); ++frame)
		if (!animation->getFrameMesh(frame))
			return 0;
	return 1;
}

int read_track(const uint8_t *data, size_t size)
{
	const ScratchFile file(data, size, ".track");
	Orvanta::Track track;
	if (!track.load(file.path().c_str(), nullptr))
		return 0;
	// What playback asks of it: the pose at the ends and in between.
	Orvanta::Math::dvec3 position;
	Orvanta::Math::dvec3 rotation;
	for (double t : {-1.0, 0.0, track.getDuration() * 0.5, track.getDuration(), 1e300})
		track.sample(t, position, rotation);
	return 1;
}

int read_guid_database(const uint8_t *data, size_t size)
{
	// The database is looked for at the top of the data folder: a folder of its own per input.
	std::string folder = (std::filesystem::temp_directory_path() / "fuzz_guids_XXXXXX").string();
	if (!mkdtemp(folder.data()))
		return 0;
	std::ofstream(folder + "/guids.db", std::ios::binary).write(reinterpret_cast<const char *>(data),
		std::streamsize(size));
	Orvanta::FileSystem::setDataPath(folder.c_str());
	const bool loaded = Orvanta::FileSystem::loadGUIDDatabase();
	// What the player asks of it next: the files by GUID.
	Orvanta::Vector<Orvanta::OGUID> guids;
	Orvanta::FileSystem::getGUIDsByExtension("world", guids);
	for (const Orvanta::OGUID &guid : guids)
		Orvanta::FileSystem::getAbsolutePath(guid);
	Orvanta::FileSystem::setDataPath("");
	std::error_code error;
	std::filesystem::remove_all(folder, error);
	return loaded ? 1 : 0;
}

int read_image(const uint8_t *data, size_t size)
{
	// The reader goes by the file's header, not its name.
	const ScratchFile file(data, size, ".image");
	Orvanta::Image image;
	if (!image.load(file.path().c_str()))
		return 0;
	// What the similar-asset search asks of it next.
	return image.convertToFormat(Orvanta::Image::FORMAT_RGB8) ? 1 : 0;
}
