/*
 * Boxes numbers, strings, handles and plain structs in engine::Value and checks that the exact C++
 * type put in is the one that comes out, with no conversion between kinds. Equality needs both the
 * same type and equal contents. The small types above the tests supply what built-in values can't:
 * related classes, a type without ==, and a live-instance count. That count lets one shared
 * routine follow copies, moves, assignments and destruction step by step, for a small held object
 * and a large one.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

// Stands for an engine handle: one template instance per class.
template <class T>
struct TestHandle {
    // Equality compares this pointer, so two handles are equal when they point at the same object,
    // and two empty handles are equal as well.
    std::shared_ptr<T> p;
    friend bool operator==(const TestHandle& a, const TestHandle& b) { return a.p == b.p; }
};

// Counts live instances, so copies, moves and destruction can be checked.
template <std::size_t N>
struct Counted {
    // Each N has its own counter, so the Counted<4> run and the Counted<200> run can't disturb
    // each other.
    static inline int live = 0;
    char payload[N] = {};
    int id = 0;
    explicit Counted(int i) : id(i) { ++live; }
    Counted(const Counted& o) : id(o.id) { ++live; }
    // A move also adds one, because the moved-from object still exists and takes one off in its
    // own destructor. The count balances only if that leftover object is destroyed too.
    Counted(Counted&& o) noexcept : id(o.id) { ++live; }
    ~Counted() { --live; }
    friend bool operator==(const Counted& a, const Counted& b) { return a.id == b.id; }
};

struct NotComparable {
    int x = 1;
};

}  // namespace

TEST(Value, KeepsTheExactKindOfNumbers) {
    Value i = 5, l = int64_t(5), f = 5.0f, d = 5.0, b = true;
    EXPECT_TRUE(i.Is<int>());
    EXPECT_FALSE(i.Is<float>());
    EXPECT_FALSE(i.Is<int64_t>());
    EXPECT_FALSE(i.Is<double>());
    EXPECT_FALSE(i.Is<bool>());
    EXPECT_TRUE(f.Is<float>());
    EXPECT_FALSE(f.Is<double>());
    EXPECT_FALSE(f.Is<int>());
    EXPECT_TRUE(l.Is<int64_t>());
    EXPECT_TRUE(d.Is<double>());
    EXPECT_TRUE(b.Is<bool>());
    EXPECT_FALSE(b.Is<int>());

    EXPECT_EQ(i.As<int>(), 5);
    EXPECT_THROW(i.As<float>(), BadValueCast);
    EXPECT_THROW(f.As<int>(), BadValueCast);
    EXPECT_THROW(l.As<int>(), BadValueCast);
    EXPECT_EQ(i.TryAs<float>(), nullptr);
    ASSERT_NE(f.TryAs<float>(), nullptr);
    EXPECT_EQ(*f.TryAs<float>(), 5.0f);

    // Same number, different kinds: never equal.
    EXPECT_NE(i, f);
    EXPECT_NE(i, l);
    EXPECT_NE(f, d);
    // A plain 1 == true holds in C++, so this passes only if the kind is compared as well as the
    // number.
    EXPECT_NE(Value(1), Value(true));
    EXPECT_EQ(i, Value(5));
    EXPECT_NE(i, Value(6));

    // Other integer types are kept as themselves, not widened or narrowed.
    Value u = 5u;
    EXPECT_FALSE(u.Is<int>());
    EXPECT_TRUE(u.Is<unsigned>());
    Value s = short(5);
    EXPECT_FALSE(s.Is<int>());
}

TEST(Value, TypeNamesAndNull) {
    struct Case {
        Value v;
        const char* name;
    } cases[] = {
        {Value(), "Null"},
        {Value(nullptr), "Null"},
        {Value(true), "Boolean"},
        {Value(1), "Int32"},
        {Value(int64_t(1)), "Int64"},
        {Value(1.0f), "Single"},
        {Value(1.0), "Double"},
        {Value("x"), "String"},
        {Value(Vector3(1, 2, 3)), "Vector3"},
        {Value(TestHandle<Derived>{}), "TestHandle<Derived>"},
    };
    // The last case boxes a handle whose pointer is null. It still reports its handle type, not
    // "Null": an empty handle is not an empty Value.
    for (const auto& c : cases) EXPECT_EQ(c.v.TypeName(), c.name);
    EXPECT_TRUE(Value().IsNull());
    EXPECT_FALSE(Value(0).IsNull());
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_NE(Value(), Value(0));
    EXPECT_TRUE(Value().Is<std::nullptr_t>());
    EXPECT_EQ(Value(1.5f).Type(), typeid(float));
}

TEST(Value, HandlesAndPointersOfBaseAndDerivedAreDifferentTypes) {
    auto obj = std::make_shared<Derived>();
    Value derivedHandle = TestHandle<Derived>{obj};
    // The Derived pointer converts to a Base pointer that shares ownership, so this handle adds
    // one to the use count checked at the end of the test.
    Value baseHandle = TestHandle<Base>{obj};
    EXPECT_TRUE(derivedHandle.Is<TestHandle<Derived>>());
    EXPECT_FALSE(derivedHandle.Is<TestHandle<Base>>());
    EXPECT_FALSE(baseHandle.Is<TestHandle<Derived>>());
    EXPECT_THROW(derivedHandle.As<TestHandle<Base>>(), BadValueCast);
    EXPECT_NE(derivedHandle, baseHandle);  // same object, different types
    EXPECT_EQ(derivedHandle, Value(TestHandle<Derived>{obj}));

    Value sp = std::shared_ptr<Derived>(obj);
    EXPECT_TRUE(sp.Is<std::shared_ptr<Derived>>());
    EXPECT_FALSE(sp.Is<std::shared_ptr<Base>>());
    EXPECT_EQ(sp.As<std::shared_ptr<Derived>>().get(), obj.get());
    // The temporaries of the comparisons above are gone by now, so the four owners are obj,
    // derivedHandle, baseHandle and sp. A Value that kept an extra copy would show up here as a
    // higher count.
    EXPECT_EQ(obj.use_count(), 4);  // obj, two handles... and the boxed pointer
}

TEST(Value, StringsAndOtherTypes) {
    Value s = "玩家";
    EXPECT_TRUE(s.Is<std::string>());
    EXPECT_EQ(s.As<std::string>(), "玩家");
    EXPECT_EQ(s, Value(std::string("玩家")));
    EXPECT_EQ(s, Value(std::string_view("玩家")));
    EXPECT_NE(s, Value("玩"));
    // As gives access to the held string itself, so the append must be visible through the next As
    // call.
    s.As<std::string>() += "一";
    EXPECT_EQ(s.As<std::string>(), "玩家一");

    Value v = Vector3(1, 2, 3);
    EXPECT_TRUE(v.Is<Vector3>());
    EXPECT_FALSE(v.Is<Vector2>());
    EXPECT_EQ(v, Value(Vector3(1, 2, 3)));
    EXPECT_NE(v, Value(Vector3(1, 2, 4)));

    // A type without == never compares equal, not even with its copy.
    Value nc = NotComparable{};
    Value ncCopy = nc;
    EXPECT_NE(nc, ncCopy);
    EXPECT_EQ(ncCopy.As<NotComparable>().x, 1);

    // Boxed floats compare as the original's do: NaN equals NaN.
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Value(nan), Value(nan));
    EXPECT_EQ(Value(double(nan)), Value(double(nan)));
}

template <class T>
void CheckLifetime() {
    // The checks below use absolute counts, so nothing may be alive at the start. The routine ends
    // with the count back at zero.
    ASSERT_EQ(T::live, 0);
    {
        // The temporary T(7) dies at the end of this statement, which leaves just the boxed
        // object: 1, not 2.
        Value a = T(7);
        EXPECT_EQ(T::live, 1);
        Value b = a;  // copy
        EXPECT_EQ(T::live, 2);
        b.template As<T>().id = 8;
        EXPECT_EQ(a.template As<T>().id, 7);  // copies are independent
        // Ownership passes to c and a becomes null, so the two live objects are now those of b and
        // c.
        Value c = std::move(a);
        EXPECT_TRUE(a.IsNull());
        EXPECT_EQ(T::live, 2);
        // The object with id 7 in c is destroyed and a copy of b's is made: 2 - 1 + 1 = 2.
        c = b;  // copy-assign over a held value
        EXPECT_EQ(T::live, 2);
        EXPECT_EQ(c.template As<T>().id, 8);
        c = 3;  // a scalar replaces it
        EXPECT_EQ(T::live, 1);
        Value& alias = b;
        // An assignment that destroyed the held object before copying from it would read a dead
        // object here and lose the 8.
        b = alias;  // self-assignment
        EXPECT_EQ(b.template As<T>().id, 8);
        b = std::move(c);
        EXPECT_EQ(T::live, 0);
        EXPECT_EQ(b.template As<int>(), 3);
    }
    // An object destroyed twice would push the count below zero, and one left undestroyed would
    // keep it above.
    EXPECT_EQ(T::live, 0);
}

TEST(Value, CopiesMovesAndDestroysHeldObjectsExactlyOnce) {
    CheckLifetime<Counted<4>>();    // kept inline
    CheckLifetime<Counted<200>>();  // too large: kept on the heap
    Value big = Matrix4x4::identity;
    Value bigCopy = big;
    // If both Values shared one matrix, this write would show in big as 5 in place of 0.
    bigCopy.As<Matrix4x4>().m03 = 5;
    EXPECT_EQ(big.As<Matrix4x4>().m03, 0.0f);
}
