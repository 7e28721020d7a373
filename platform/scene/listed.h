// Keeps a list of all the components of one type, for the types that every frame looks up.
#pragma once

#include <list>

namespace kvr {

template <class T>
class Listed {
public:
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    // Visits those that are enabled and active, oldest first.
    template <class Visit>
    static void ForEachRunning(Visit visit) {
        for (Listed* entry : Entries()) {
            T& component = static_cast<T&>(*entry);
            if (component.ActiveAndEnabled()) visit(component);
        }
    }

protected:
    Listed() : position(Entries().insert(Entries().end(), this)) {}
    ~Listed() { Entries().erase(position); }

private:
    static std::list<Listed*>& Entries() {
        static std::list<Listed*> entries;
        return entries;
    }

    typename std::list<Listed*>::iterator position;
};

}  // namespace kvr
