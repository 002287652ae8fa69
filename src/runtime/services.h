#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Chess {

/// Owns the objects that live as long as the application, and hands them to each other's constructors.
///
/// A class names what it needs as reference parameters, `Wallet(Storage&, Clock&)`, and never sees this
/// container. Each module has one `Register…(Services&)` function; the application and the tests call
/// those. A service is made when first asked for, and destroyed before all that it was given.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// Declares a service. A later declaration of the same type replaces it, until it has been made.
    template <class T>
    void Add() {
        Add<T>([](Services& services) { return services.Make<T>(); });
    }

    /// Declares a service that a function makes, returning a smart pointer.
    template <class T, class Factory>
    void Add(Factory factory) {
        Declare(KeyOf<T>(), [factory = std::move(factory)](Services& services) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory(services));
        });
    }

    /// Lets a service, declared by itself, also answer for an interface that it implements.
    template <class Interface, class Implementation>
    void Bind() {
        Add<Interface>([](Services& services) { return Unowned<Interface>(services.Get<Implementation>()); });
    }

    /// Declares an object that outlives this container.
    template <class T>
    void AddExisting(T& object) {
        Add<T>([&object](Services&) { return Unowned<T>(object); });
    }

    template <class T>
    T& Get() {
        return *static_cast<T*>(Resolve(KeyOf<T>()));
    }

    template <class T>
    bool Has() const {
        return _entries.contains(KeyOf<T>());
    }

    /// Makes a new object that the caller owns: the given arguments first, then services for the rest.
    template <class T, class... Arguments>
    std::unique_ptr<T> Make(Arguments&&... arguments) {
        if constexpr (std::is_constructible_v<T, Arguments...>) {
            return std::make_unique<T>(std::forward<Arguments>(arguments)...);
        } else {
            static_assert(sizeof...(Arguments) < MaxParameters,
                          "No constructor takes only services by reference");
            if constexpr (sizeof...(Arguments) < MaxParameters) {
                return Make<T>(std::forward<Arguments>(arguments)..., AnyService<T>{*this});
            }
        }
    }

    /// Makes every declared service, in the order of declaration.
    void CreateAll();

private:
    static constexpr std::size_t MaxParameters = 24;

    /// Identifies a type, even an incomplete one, by the address of its name.
    using Key = const char* const*;
    using Maker = std::function<std::shared_ptr<void>(Services&)>;

    struct Entry {
        Maker Create;
        void* Instance = nullptr;
        bool IsBeingMade = false;
    };

    template <class Consumer>
    struct AnyService {
        Services& Source;

        template <class T>
            requires(!std::is_same_v<std::remove_const_t<T>, Consumer>)
        operator T&() const {
            return Source.Get<std::remove_const_t<T>>();
        }
    };

    template <class T>
    static Key KeyOf() {
        static const char* name = __PRETTY_FUNCTION__;
        return &name;
    }

    template <class T>
    static std::shared_ptr<T> Unowned(T& object) {
        return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
    }

    void Declare(Key key, Maker maker);
    void* Resolve(Key key);

    std::map<Key, Entry> _entries;
    std::vector<Key> _declarationOrder;
    std::vector<std::shared_ptr<void>> _instances;
};

} // namespace Chess
