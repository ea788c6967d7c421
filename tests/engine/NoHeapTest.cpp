// A full calculation must not touch the heap.
#include "EngineTestUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counts calls of the replaced operator new and new[] below; deletes never lower it, so a block
// freed again within the calculation still counts.
std::atomic<long> Allocations{0};

void* CountedAlloc(std::size_t Size) {
    ++Allocations;
    // malloc(0) may return null, which would be taken for failure here, while operator new must
    // give a non-null pointer even for 0 bytes.
    if (void* p = std::malloc(Size == 0 ? 1 : Size)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t Size) {
    return CountedAlloc(Size);
}
void* operator new[](std::size_t Size) {
    return CountedAlloc(Size);
}
// The replaced new takes its memory from malloc, so each replaced delete has to hand it back to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(NoHeap, CalcLumivoDataAllocatesNothing) {
    using EngineTest::MakeDateTime;
    (void)EstimateDeltaT(); // the C library may load its time-zone rules once
    struct Case {
        double Lat, Lon;
        int Zone;
        double DeltaT;
    };
    const Case cases[] = {{52.52, 13.405, 2, 69},
                          {-33.87, 151.2, 10, 69},
                          {69.65, 18.96, 1, std::nan("")},
                          {40.71, -74.0, -4, 69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lat);
        TLumivoData d{};
        // Read only after SCOPED_TRACE, whose message may itself allocate and would otherwise be
        // charged to the calculation.
        const long Before = Allocations.load();
        CalcLumivoData(c.Lat, c.Lon, 10, MakeDateTime(2024, 1, 19, 12), c.Zone, c.DeltaT, d);
        EXPECT_EQ(Allocations.load() - Before, 0);
    }
}
