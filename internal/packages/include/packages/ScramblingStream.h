#pragma once

#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The byte-wise scrambling of package archives: a 32-bit state that moves on with every coded byte,
// a fixed seed and an optional password mixed into the integer codings. It codes bytes in memory;
// PackageImpl moves them to and from the file. Integer bytes are in file order.
class ScramblingStream
{
public:
	static constexpr uint32_t SEED = 0x5e72c419u;
	static constexpr uint32_t MULTIPLIER = 334389u;
	// The product is cut to 32 bits before this modulus is taken.
	static constexpr uint32_t MODULUS = 0x3ebbdccau;

	static uint32_t step(uint32_t s) { return (s * MULTIPLIER) % MODULUS; }

	void setPassword(const char *password);
	const Orvanta::String &getPassword() const { return password_; }
	bool hasPassword() const { return !password_.empty(); }

	uint32_t getState() const { return state_; }
	void setState(uint32_t state) { state_ = state; }
	void reset() { state_ = SEED; }

	// One step with the password mix: also the link from one file's start state to the next.
	uint32_t advance(uint32_t s) const;
	void advance() { state_ = advance(state_); }

	// 8 advances.
	void encodeInt(uint32_t value, unsigned char out[4]);
	uint32_t decodeInt(const unsigned char in[4]);
	// 16 advances.
	void encodeULong(uint64_t value, unsigned char out[8]);
	uint64_t decodeULong(const unsigned char in[8]);

	// Appends the coded CRC-32 of the text, then its bytes and its NUL: 8 advances + 2 (n + 1) steps.
	void encodeString(const char *text, size_t length, std::string &out);
	// Decoding goes byte by byte, as only the NUL ends a name: beginRun, then one call per byte.
	unsigned char decodeStringByte(unsigned char coded);

	// A data block is one run: beginRun, then any number of calls over consecutive pieces. 2 steps a byte.
	void beginRun();
	void encodeData(const unsigned char *in, unsigned char *out, size_t size);
	void decodeData(unsigned char *bytes, size_t size);

private:
	uint32_t state_ = SEED;
	Orvanta::String password_;
	// The previous plain byte of the current run and the index of the next one.
	unsigned char prev_ = 0;
	size_t index_ = 0;
};
