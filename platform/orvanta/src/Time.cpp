#include <Orvanta/Time.h>

#include <chrono>

namespace Orvanta
{

long long Time::get()
{
	using namespace std::chrono;
	return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Orvanta
