#version 440
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 spread;
};
layout(binding = 1) uniform sampler2D source;

// Four taps between the texels of a much reduced copy are enough for a soft backdrop.
void main()
{
    vec2 across = vec2(spread.x, -spread.y);
    vec4 sum = texture(source, qt_TexCoord0 + spread) + texture(source, qt_TexCoord0 - spread)
             + texture(source, qt_TexCoord0 + across) + texture(source, qt_TexCoord0 - across);
    fragColor = sum * 0.25 * qt_Opacity;
}
