// Anchor of the velmora_content library, so that it links while its folders are still filling up.
namespace velmora_content_anchor
{
int Anchor()
{
    return 0;
}
} // namespace velmora_content_anchor
