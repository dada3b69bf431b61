#pragma once

// A plain single instance, made with T's parameterless constructor on first use and kept for the
// whole process.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& GetInstance() {
        static T instance;
        return instance;
    }

    virtual void Init() {}

protected:
    Singleton() = default;
};
