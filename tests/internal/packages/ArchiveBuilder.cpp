#include "ArchiveBuilder.h"

#include <packages/ScramblingStream.h>

#include <Orvanta/Compress.h>

#include <stdexcept>

namespace
{

void put_plain(std::string &out, uint64_t value, int bytes)
{
	for (int i = 0; i < bytes; i++)
		out += static_cast<char>(value >> (8 * i));
}

void put_int(std::string &out, ScramblingStream &stream, uint32_t value)
{
	unsigned char bytes[4];
	stream.encodeInt(value, bytes);
	out.append(reinterpret_cast<const char *>(bytes), 4);
}

void put_ulong(std::string &out, ScramblingStream &stream, uint64_t value)
{
	unsigned char bytes[8];
	stream.encodeULong(value, bytes);
	out.append(reinterpret_cast<const char *>(bytes), 8);
}

void put_size(std::string &out, ScramblingStream &stream, uint64_t value, int version)
{
	if (version == 5)
		put_ulong(out, stream, value);
	else
		put_int(out, stream, static_cast<uint32_t>(value));
}

std::string compress(int compression, const std::string &plain)
{
	std::string out;
	if (compression == 2)
	{
		out.resize(Orvanta::Compress::zlibSize(plain.size()));
		out.resize(Orvanta::Compress::zlibCompress(plain.data(), plain.size(), &out[0], out.size()));
	}
	else
	{
		out.resize(Orvanta::Compress::lz4Size(plain.size()));
		out.resize(Orvanta::Compress::lz4Compress(plain.data(), plain.size(), &out[0], out.size()));
	}
	if (out.empty())
		throw std::runtime_error("compression failed");
	return out;
}

} // namespace

ArchiveBuilder::ArchiveBuilder(int version, int compression, const char *password)
	: version_(version)
	, compression_(version == 3 ? 2 : compression)
	, password_(password ? password : "")
	, chain_(ScramblingStream::SEED)
{
}

std::string ArchiveBuilder::block(const std::string &payload, uint32_t start, int version) const
{
	ScramblingStream stream;
	stream.setPassword(password_.c_str());
	stream.setState(start);
	std::string out;
	const bool compressed = compression_ != 0;
	put_size(out, stream, payload.size(), version);
	put_size(out, stream, payload.size(), version);
	if (!compressed && password_.empty())
		return out + payload;
	put_int(out, stream, Orvanta::Compress::crc32(payload.data(), payload.size()));
	std::string coded(payload.size(), '\0');
	stream.beginRun();
	stream.encodeData(reinterpret_cast<const unsigned char *>(payload.data()),
		reinterpret_cast<unsigned char *>(&coded[0]), payload.size());
	return out + coded;
}

void ArchiveBuilder::addFile(const std::string &name, const std::string &plain)
{
	addPayload(name, plain.size(), compression_ != 0 ? compress(compression_, plain) : plain);
}

void ArchiveBuilder::addPayload(const std::string &name, uint64_t size, const std::string &payload)
{
	Entry entry;
	entry.name = name;
	entry.size = size;
	entry.stored_size = payload.size();
	payloads_.push_back(payload);
	if (version_ != 3)
	{
		entry.offset = 8 + blocks_.size();
		blocks_ += block(payload, chain_, version_);
		ScramblingStream stream;
		stream.setPassword(password_.c_str());
		chain_ = stream.advance(chain_);
	}
	entries_.push_back(entry);
}

std::string ArchiveBuilder::bytes() const
{
	std::string out;
	put_plain(out, version_ == 3 ? 0x33307261u : version_ == 4 ? 0x34307261u : 0x35307261u, 4);
	ScramblingStream stream;
	stream.setPassword(password_.c_str());
	if (version_ == 3)
	{
		// Records run on one stream; a block is coded from the state after its size field and
		// does not move that state.
		for (size_t i = 0; i < entries_.size(); i++)
		{
			stream.encodeString(entries_[i].name.data(), entries_[i].name.size(), out);
			put_int(out, stream, static_cast<uint32_t>(entries_[i].size));
			out += block(payloads_[i], stream.getState(), 4);
		}
		return out;
	}
	put_plain(out, static_cast<uint64_t>(compression_), 4);
	out += blocks_;
	const uint64_t directory = out.size();
	for (const Entry &entry : entries_)
	{
		stream.encodeString(entry.name.data(), entry.name.size(), out);
		put_size(out, stream, entry.size, version_);
		put_size(out, stream, entry.stored_size, version_);
		put_ulong(out, stream, entry.offset);
	}
	put_plain(out, has_trailer_ ? trailer_ : directory, 8);
	return out;
}
