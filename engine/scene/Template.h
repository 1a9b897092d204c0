#pragma once
// Object templates ("prefabs"): named factories that build a fresh hierarchy on a new root object and return its
// main component. The world's Instantiate wakes the built hierarchy at once.

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine
{
class GameObject;

template <class T> class Template
{
  public:
    using Builder = std::function<T*(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build)
        : _shared(std::make_shared<Shared>(Shared{std::move(name), std::move(build)}))
    {
    }

    [[nodiscard]] const std::string& Name() const
    {
        static const std::string empty;
        return _shared ? _shared->name : empty;
    }
    explicit operator bool() const { return _shared && _shared->build; }
    T* Build(GameObject& root) const { return _shared->build(root); }

  private:
    struct Shared
    {
        std::string name;
        Builder build;
    };
    std::shared_ptr<const Shared> _shared;
};
} // namespace engine
