#include <Orvanta/Stream.h>

namespace Orvanta
{

bool Stream::readUInt(uint32_t &value)
{
	unsigned char bytes[4];
	value = 0;
	if (read(bytes, sizeof(bytes)) != sizeof(bytes))
		return false;
	for (int i = 3; i >= 0; i--)
		value = (value << 8) | bytes[i];
	return true;
}

bool Stream::readULong(uint64_t &value)
{
	unsigned char bytes[8];
	value = 0;
	if (read(bytes, sizeof(bytes)) != sizeof(bytes))
		return false;
	for (int i = 7; i >= 0; i--)
		value = (value << 8) | bytes[i];
	return true;
}

bool Stream::writeUInt(uint32_t value)
{
	unsigned char bytes[4];
	for (unsigned char &byte : bytes)
	{
		byte = static_cast<unsigned char>(value);
		value >>= 8;
	}
	return write(bytes, sizeof(bytes)) == sizeof(bytes);
}

bool Stream::writeULong(uint64_t value)
{
	unsigned char bytes[8];
	for (unsigned char &byte : bytes)
	{
		byte = static_cast<unsigned char>(value);
		value >>= 8;
	}
	return write(bytes, sizeof(bytes)) == sizeof(bytes);
}

} // namespace Orvanta
