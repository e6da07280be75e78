#include "ArchiveReader.h"

#include <Orvanta/File.h>

bool ArchiveReader::seek(uint64_t position)
{
	if (position > end_ || !file_.seekSet(position))
		return false;
	position_ = position;
	return true;
}

bool ArchiveReader::read(void *data, size_t size)
{
	if (size > remaining())
		return false;
	const size_t got = file_.read(data, size);
	position_ += got;
	return got == size;
}
