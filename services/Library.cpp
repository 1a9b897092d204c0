// Anchor of the velmora_services library, so that it links while its folders are still filling up.
namespace velmora_services_anchor
{
int Anchor()
{
    return 0;
}
} // namespace velmora_services_anchor
