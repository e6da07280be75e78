#pragma once

#include <Orvanta/Vector.h>

#include <cstddef>
#include <functional>
#include <string>

namespace Orvanta
{

// The engine's byte string: UTF-8 text, owned. Paths handed to the engine use '/' separators.
class String
{
public:
	String() = default;
	String(const char *text) : data_(text ? text : "") {}
	String(const char *text, size_t length) : data_(text ? std::string(text, length) : std::string()) {}
	explicit String(std::string text) : data_(std::move(text)) {}

	const char *get() const { return data_.c_str(); }
	int size() const { return static_cast<int>(data_.size()); }
	bool empty() const { return data_.empty(); }
	void clear() { data_.clear(); }
	const std::string &str() const { return data_; }

	char operator[](int index) const { return data_[static_cast<size_t>(index)]; }
	char &operator[](int index) { return data_[static_cast<size_t>(index)]; }

	String &operator+=(const String &other) { data_ += other.data_; return *this; }
	String &operator+=(const char *other) { data_ += other ? other : ""; return *this; }
	String &operator+=(char c) { data_ += c; return *this; }

	friend String operator+(const String &a, const String &b) { return String(a.data_ + b.data_); }
	friend String operator+(const String &a, const char *b) { return String(a.data_ + (b ? b : "")); }
	friend String operator+(const char *a, const String &b) { return String((a ? a : "") + b.data_); }
	friend bool operator==(const String &a, const String &b) { return a.data_ == b.data_; }
	friend bool operator!=(const String &a, const String &b) { return a.data_ != b.data_; }
	friend bool operator<(const String &a, const String &b) { return a.data_ < b.data_; }

	// Case-sensitive comparisons over the whole prefix or suffix.
	bool startsWith(const char *prefix) const;
	bool endsWith(const char *suffix) const;
	static bool startsWith(const String &text, const char *prefix) { return text.startsWith(prefix); }
	static bool endsWith(const String &text, const char *suffix) { return text.endsWith(suffix); }

	// printf-style formatting into a new string.
	static String format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

	// Path helpers. Separators are '/', a folder path ends with '/'.
	static String normalizePath(const String &path); // '\\' -> '/', duplicate '/' and "./" removed, ".." folded
	static String pathname(const String &path);      // folder part with its trailing '/', "" when none
	static String basename(const String &path);      // name with extension
	static String filename(const String &path);      // name without folder and extension
	static String extension(const String &path);     // after the last dot of the name, without the dot
	static String joinPaths(const String &folder, const String &name);

	// normalizePath with a trailing '/'; "" stays "".
	static String normalizeDirPath(const String &path);
	// The folder part with its trailing '/' ("data/meshes/box.mesh" gives "data/meshes/"), "" when none.
	static String dirname(const String &path);
	// The path relative to a base folder ("/p/data/a/b.mesh" against "/p/data" gives "a/b.mesh"); the
	// path unchanged when it does not lie under the base.
	static String relname(const String &base, const String &path);
	// The path without the extension of its name ("a.b/c.tar.gz" gives "a.b/c.tar").
	static String removeExtension(const String &path);

	// Splits at any of the separator characters; empty pieces are dropped.
	static Vector<String> split(const String &text, const char *separators);
	static String itoa(int value, int base = 10);
	// The leading number of the text (after blanks); 0 when there is none. Out-of-range values are clamped.
	static int atoi(const char *text);
	static double atod(const char *text);

	// Without blanks (space, tab, CR, LF) at both ends, or without any of the given characters.
	static String trim(const String &text, const char *characters = nullptr);
	// Without any of the given characters at the end ("data/meshes/" trimLast "/" gives "data/meshes").
	static String trimLast(const String &text, const char *characters);

	// Human-readable texts of a duration in microseconds ("850us", "12ms", "1.234s", "2m 5.000s",
	// "1h 2m 3s") and of a size in bytes ("0 B", "1.5 KB", "12.0 MB", "3.10 GB"; units of 1024).
	static String time(long long microseconds);
	static String memory(unsigned long long bytes);
	// An engine identifier as words for display: split at '_' and at lower-to-upper case changes,
	// each word capitalised ("key_left_shift" gives "Left Shift"). The first word is the name's
	// prefix ("KEY", "TYPE") and is dropped unless with_prefix is set or it is the only word.
	static String prettyFormat(const String &name, bool with_prefix);

private:
	std::string data_;
};

} // namespace Orvanta

namespace std
{
template <>
struct hash<Orvanta::String>
{
	size_t operator()(const Orvanta::String &s) const noexcept { return hash<std::string>()(s.str()); }
};
} // namespace std
