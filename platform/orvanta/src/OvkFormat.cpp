#include "OvkFormat.h"

#include <Orvanta/Compress.h>

#include <cstring>

namespace Orvanta
{

namespace ovk
{

void putU32(unsigned char *at, uint32_t value)
{
	for (int i = 0; i < 4; i++, value >>= 8)
		at[i] = static_cast<unsigned char>(value);
}

void putU64(unsigned char *at, uint64_t value)
{
	for (int i = 0; i < 8; i++, value >>= 8)
		at[i] = static_cast<unsigned char>(value);
}

uint32_t getU32(const unsigned char *at)
{
	uint32_t value = 0;
	for (int i = 3; i >= 0; i--)
		value = (value << 8) | at[i];
	return value;
}

uint64_t getU64(const unsigned char *at)
{
	uint64_t value = 0;
	for (int i = 7; i >= 0; i--)
		value = (value << 8) | at[i];
	return value;
}

void encodeHeader(const Header &header, unsigned char *out)
{
	std::memset(out, 0, HEADER_SIZE);
	std::memcpy(out, MAGIC, sizeof(MAGIC));
	putU32(out + 8, VERSION);
	putU32(out + 12, 0);
	putU64(out + 16, header.directory_offset);
	putU64(out + 24, header.directory_size);
	putU32(out + 32, header.count);
	putU32(out + 36, header.directory_crc);
	putU32(out + 40, 0);
	putU32(out + 44, Compress::crc32(out, 44));
}

bool decodeHeader(const unsigned char *in, Header &header, String &error)
{
	if (std::memcmp(in, MAGIC, sizeof(MAGIC)) != 0)
	{
		error = "not a packed archive (wrong magic)";
		return false;
	}
	if (getU32(in + 44) != Compress::crc32(in, 44))
	{
		error = "damaged header (CRC mismatch)";
		return false;
	}
	if (getU32(in + 8) != VERSION)
	{
		error = String::format("unsupported version %u", getU32(in + 8));
		return false;
	}
	if (getU32(in + 12) != 0 || getU32(in + 40) != 0)
	{
		error = "unsupported header flags";
		return false;
	}
	header.directory_offset = getU64(in + 16);
	header.directory_size = getU64(in + 24);
	header.count = getU32(in + 32);
	header.directory_crc = getU32(in + 36);
	return true;
}

void appendRecord(const Record &record, std::string &directory)
{
	unsigned char fixed[RECORD_SIZE];
	fixed[0] = static_cast<unsigned char>(record.name.size());
	fixed[1] = static_cast<unsigned char>(record.name.size() >> 8);
	fixed[2] = record.method;
	fixed[3] = 0;
	putU32(fixed + 4, record.crc);
	putU64(fixed + 8, record.offset);
	putU64(fixed + 16, record.stored_size);
	putU64(fixed + 24, record.size);
	directory.append(reinterpret_cast<const char *>(fixed), sizeof(fixed));
	directory.append(record.name.str());
}

bool decodeRecord(const std::string &directory, size_t &pos, Record &record, String &error)
{
	if (directory.size() - pos < RECORD_SIZE)
	{
		error = "directory ends inside an entry";
		return false;
	}
	const unsigned char *at = reinterpret_cast<const unsigned char *>(directory.data()) + pos;
	const size_t name_size = static_cast<size_t>(at[0]) | (static_cast<size_t>(at[1]) << 8);
	record.method = at[2];
	record.crc = getU32(at + 4);
	record.offset = getU64(at + 8);
	record.stored_size = getU64(at + 16);
	record.size = getU64(at + 24);
	if (at[3] != 0 || record.method > METHOD_LZ4)
	{
		error = String::format("entry %zu: unknown method", pos);
		return false;
	}
	if (directory.size() - pos - RECORD_SIZE < name_size)
	{
		error = "directory ends inside a name";
		return false;
	}
	const char *name = directory.data() + pos + RECORD_SIZE;
	if (!isValidName(name, name_size))
	{
		error = String::format("entry at %zu has an invalid name", pos);
		return false;
	}
	record.name = String(name, name_size);
	pos += RECORD_SIZE + name_size;
	return true;
}

bool isValidName(const char *name, size_t size)
{
	if (!name || size == 0 || size > MAX_NAME_SIZE || name[0] == '/')
		return false;
	size_t part_start = 0;
	for (size_t i = 0; i <= size; i++)
	{
		if (i < size && (name[i] == '\0' || name[i] == '\\'))
			return false;
		if (i < size && name[i] != '/')
			continue;
		const size_t length = i - part_start;
		const char *part = name + part_start;
		if (length == 0 || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.'))
			return false;
		part_start = i + 1;
	}
	return true;
}

} // namespace ovk

} // namespace Orvanta
