// Recolours a sprite: every pixel darker than the threshold becomes its
// luma times the tint; with uPreserveRed, strongly red pixels keep their
// colour. Pixels with no alpha are left alone.
uniform sampler2D texture;
uniform vec3 uTint;
uniform float uSkipThreshold;
uniform bool uPreserveRed;

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy);
    vec3 c = pixel.rgb * 255.0;
    bool keep = pixel.a < 1.0 / 255.0;
    if (uPreserveRed && c.r > c.g + 20.0 && c.r > c.b + 20.0)
        keep = true;
    float l = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    if (l >= uSkipThreshold)
        keep = true;
    vec3 tinted = clamp(floor(l * uTint * 255.0) / 255.0, 0.0, 1.0);
    gl_FragColor = vec4(keep ? pixel.rgb : tinted, pixel.a) * gl_Color;
}
